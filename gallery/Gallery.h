#pragma once
// The gallery: one window holding every control kind of the edit library, built from
// its form description (Gallery.dfm), with a log of the events the controls fire and
// the values they read, and the calibration edits' curves evaluated at an input x.

#include "controls/Myedit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelsAndButtons.h"
#include "platform/ui/ListControls.h"

#include <QObject>

#include <string>
#include <vector>

class QPlainTextEdit;

class TGalleryForm : public TForm {
public:
    // Builds the window from its form description; the calibration edits load their
    // curves from the current folder.
    explicit TGalleryForm(TComponent* AOwner);
    ~TGalleryForm() override;

    TRealEdit* RealEdit1 = nullptr;
    TIntEdit* IntEdit1 = nullptr;
    THexEdit* HexEdit1 = nullptr;
    TBinEdit* BinEdit1 = nullptr;
    TCustomComboBox* TimeUnit = nullptr;
    TTimeEdit* TimeEdit1 = nullptr;
    TRealSpinEdit* RealSpinEdit1 = nullptr;
    TEditList* Texte = nullptr;
    TRealEditList* Werte = nullptr;
    TRealSpinEditList* Schritte = nullptr;
    TRealEdit* XEdit = nullptr;
    TLinEdit* LinEdit1 = nullptr;
    TLinEdit* LinEdit2 = nullptr;
    // The curves' values at XEdit's value: row r for LinEdit<r+1>.
    TLabel* YOfXLabels[2] = {};
    TLabel* XOfYLabels[2] = {};
    TLabel* SlopeAtLabels[2] = {};

    // The log's lines, oldest first, as the log pane shows them.
    const std::vector<std::string>& LogLines() const { return FLog; }
    void ClearLog();
    QPlainTextEdit* LogView() const { return FLogView; }

    // The time units to choose from, as the choice shows them and as the unit reads.
    static const std::vector<std::pair<std::string, std::string>>& TimeUnits();

    // Shows YOfX, XOfY and SlopeAt of both calibration edits for XEdit's value.
    void ShowCurves();
    // Loads both calibration edits' curves from their texts, as leaving them does.
    void LoadCurves();

private:
    void Log(const std::string& Event, TObject* Sender);
    void UnitChange(TObject* Sender);

    // Runs the calibration edits' own handling of leaving and double-clicking, then
    // shows their curves anew: those edits fire no event once the curve is loaded.
    class CurveWatch : public QObject {
    public:
        explicit CurveWatch(TGalleryForm* Form) : FForm(Form) {}
        bool eventFilter(QObject* Watched, QEvent* Event) override;

    private:
        TGalleryForm* FForm;
        bool FInside = false;
    };

    std::vector<std::string> FLog;
    QPlainTextEdit* FLogView = nullptr;
    bool FDestroying = false;
    CurveWatch FWatch{this};
};

// The form description the window is built from.
extern const char* const GalleryDfm;

// A number as the log and the curve values show it: the shortest text that reads back
// as the same double.
std::string NumberText(double Value);
