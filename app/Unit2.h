#pragma once
// The parameter window: the live parameters of the simulation, read by the frame at
// every tick straight from these controls.

#include "controls/Myedit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelsAndButtons.h"

class TForm2 : public TForm {
public:
    // Builds the window from its form description (Unit2.dfm).
    explicit TForm2(TComponent* AOwner);

    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TRealEdit* KFaktor = nullptr;
    TRealEdit* rfaktor = nullptr;
    TRealEdit* Reibung = nullptr;
    TIntEdit* Points = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TCheckBox* Gitter = nullptr;
    TCheckBox* Unterdruk = nullptr;

    void PointsChange(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TForm2* Form2;

// The form description the window is built from.
extern const char* const Unit2Dfm;
