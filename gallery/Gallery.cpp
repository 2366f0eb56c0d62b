// The gallery window (TGalleryForm), built from Gallery.dfm: every handler there writes
// one line to the log pane, naming the event, its sender and what the sender reads, and
// shows the calibration curves anew.
#include "gallery/Gallery.h"

#include "platform/core/Errors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/TextCoding.h"

#include <QEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <charconv>
#include <exception>
#include <utility>

namespace {

template <class T>
T* Find(TComponent* Form, const std::string& Name)
{
    T* c = Form->FindComponentAs<T>(Name);
    if (!c)
        throw EReadError("Komponente " + Name + " fehlt in der Formularbeschreibung");
    return c;
}

// The values of a real list's items, one after the other.
std::string ItemValues(const TRealEditList& List)
{
    std::string s;
    for (int i = 0; i < List.count(); ++i)
        s += (i ? "; " : "") + NumberText(List.Items(i)->Wert());
    return s;
}

// The texts of a list's items, one after the other.
std::string ItemTexts(const TEditList& List)
{
    std::string s;
    for (int i = 0; i < List.count(); ++i)
        s += (i ? "; '" : "'") + List.Items(i)->Text() + "'";
    return s;
}

// What Sender reads, by its kind: Wert of the real edits, wert of the others (the time
// edit's hours too), every item's Wert of the real lists and every item's text of the
// plain one, the text of the calibration edit. A reading that raises gives its message instead.
std::string Reading(TObject* Sender)
{
    try {
        if (auto* e = dynamic_cast<TRealEdit*>(Sender))
            return "Wert=" + NumberText(e->Wert());
        if (auto* e = dynamic_cast<TIntEdit*>(Sender))
            return "wert=" + std::to_string(e->wert());
        if (auto* e = dynamic_cast<THexEdit*>(Sender))
            return "wert=" + std::to_string(e->wert());
        if (auto* e = dynamic_cast<TBinEdit*>(Sender))
            return "wert=" + std::to_string(e->wert());
        if (auto* e = dynamic_cast<TTimeEdit*>(Sender))
            return "wert=" + NumberText(e->wert()) + " hWert=" + NumberText(e->hWert());
        if (auto* l = dynamic_cast<TRealEditList*>(Sender))
            return "Wert=" + ItemValues(*l);
        if (auto* l = dynamic_cast<TEditList*>(Sender))
            return "Text=" + ItemTexts(*l);
        if (auto* e = dynamic_cast<TCustomEdit*>(Sender))
            return "Text='" + e->Text() + "'";
        if (auto* c = dynamic_cast<TCustomComboBox*>(Sender))
            return "Text='" + c->Text() + "'";
    } catch (const std::exception& error) {
        return std::string("Fehler: ") + error.what();
    }
    return {};
}

std::string SenderName(TObject* Sender)
{
    auto* component = dynamic_cast<TComponent*>(Sender);
    return component ? component->Name() : std::string("?");
}

}  // namespace

std::string NumberText(double Value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return std::string(buffer, result.ptr);
}

const std::vector<std::pair<std::string, std::string>>& TGalleryForm::TimeUnits()
{
    static const std::vector<std::pair<std::string, std::string>> units{{"Uhr", " Uhr"}, {"h", " h"}, {"keine", ""}};
    return units;
}

TGalleryForm::TGalleryForm(TComponent* AOwner) : TForm(AOwner)
{
    AddHandler("EditChange", [this](TObject* Sender) { Log("OnChange", Sender); });
    AddHandler("EditExit", [this](TObject* Sender) { Log("OnExit", Sender); });
    AddHandler("SpinClick", [this](TObject* Sender) { Log("OnSpinClick", Sender); });
    AddHandler("ListChange", [this](TObject* Sender) { Log("Onchange", Sender); });
    AddHandler("ListExit", [this](TObject* Sender) { Log("OnExit", Sender); });
    AddHandler("ListSpinClick", [this](TObject* Sender) { Log("OnSpinClick", Sender); });
    AddHandler("UnitChange", [this](TObject* Sender) { UnitChange(Sender); });
    AddHandler("CloseClick", [this](TObject*) { Close(); });
    ReadFormDescription(this, GalleryDfm);

    RealEdit1 = Find<TRealEdit>(this, "RealEdit1");
    IntEdit1 = Find<TIntEdit>(this, "IntEdit1");
    HexEdit1 = Find<THexEdit>(this, "HexEdit1");
    BinEdit1 = Find<TBinEdit>(this, "BinEdit1");
    TimeUnit = Find<TCustomComboBox>(this, "TimeUnit");
    TimeEdit1 = Find<TTimeEdit>(this, "TimeEdit1");
    RealSpinEdit1 = Find<TRealSpinEdit>(this, "RealSpinEdit1");
    Texte = Find<TEditList>(this, "Texte");
    Werte = Find<TRealEditList>(this, "Werte");
    Schritte = Find<TRealSpinEditList>(this, "Schritte");
    XEdit = Find<TRealEdit>(this, "XEdit");
    LinEdit1 = Find<TLinEdit>(this, "LinEdit1");
    LinEdit2 = Find<TLinEdit>(this, "LinEdit2");
    for (int r = 0; r < 2; ++r) {
        const std::string row = std::to_string(r + 1);
        YOfXLabels[r] = Find<TLabel>(this, "YOfX" + row);
        XOfYLabels[r] = Find<TLabel>(this, "XOfY" + row);
        SlopeAtLabels[r] = Find<TLabel>(this, "SlopeAt" + row);
    }

    // The groups stand out from the window as panels, their titles in bold.
    for (const char* group : {"Einzelwerte", "Listen", "Ereignisse", "Kalibrierung"}) {
        auto* frame = Find<TFrame>(this, group);
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::AlternateBase));
        frame->setPalette(palette);
        auto* title = Find<TLabel>(this, std::string(group) + "Titel");
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
    }

    // The log pane fills its group below the title; it is no control of the form, so
    // the store keeps nothing of it.
    auto* events = Find<TFrame>(this, "Ereignisse");
    FLogView = new QPlainTextEdit(events);
    FLogView->setObjectName(QStringLiteral("Log"));
    FLogView->setReadOnly(true);
    FLogView->setLineWrapMode(QPlainTextEdit::NoWrap);
    FLogView->setFocusPolicy(Qt::NoFocus);
    FLogView->setGeometry(8, 32, events->width() - 16, events->height() - 40);

    for (const auto& unit : TimeUnits())
        TimeUnit->ItemsAdd(unit.first);
    for (int i = 0; i < TimeUnit->ItemsCount(); ++i)
        if (TimeUnits()[i].second == TimeEdit1->Einheit())
            TimeUnit->SetItemIndex(i);

    LinEdit1->installEventFilter(&FWatch);
    LinEdit2->installEventFilter(&FWatch);
    LoadCurves();
    ClearLog();
}

TGalleryForm::~TGalleryForm()
{
    LinEdit1->removeEventFilter(&FWatch);
    LinEdit2->removeEventFilter(&FWatch);
    // The controls go before the watch and the log they report to, and what they fire
    // on the way is not logged.
    FDestroying = true;
    DestroyComponents();
}

void TGalleryForm::ClearLog()
{
    FLog.clear();
    FLogView->clear();
}

void TGalleryForm::Log(const std::string& Event, TObject* Sender)
{
    if (FDestroying)
        return;
    std::string line = Event + " Sender=" + SenderName(Sender);
    if (const std::string reading = Reading(Sender); !reading.empty())
        line += " " + reading;
    FLog.push_back(line);
    if (FLogView) {
        FLogView->appendPlainText(ToQString(line));
        FLogView->verticalScrollBar()->setValue(FLogView->verticalScrollBar()->maximum());
    }
    ShowCurves();
}

// The chosen unit goes to the time edit, which keeps its time; a text that reads no
// time keeps the unit it has.
void TGalleryForm::UnitChange(TObject* Sender)
{
    if (FDestroying)
        return;
    const int index = TimeUnit->ItemIndex();
    if (index >= 0 && index < static_cast<int>(TimeUnits().size())) {
        try {
            TimeEdit1->SetEinheit(TimeUnits()[index].second);
        } catch (const std::exception& error) {
            FLog.push_back(std::string("Einheit bleibt: ") + error.what());
            if (FLogView)
                FLogView->appendPlainText(ToQString(FLog.back()));
        }
    }
    Log("OnChange", Sender);
}

void TGalleryForm::LoadCurves()
{
    LinEdit1->Update();
    LinEdit2->Update();
    ShowCurves();
}

void TGalleryForm::ShowCurves()
{
    if (FDestroying || !XEdit || !LinEdit1 || !LinEdit2)
        return;  // still being read from the description, or going
    const double x = XEdit->Wert();
    TLinEdit* const edits[2] = {LinEdit1, LinEdit2};
    for (int r = 0; r < 2; ++r) {
        TLinEdit* edit = edits[r];
        const double y = edit->YOfX(x);
        YOfXLabels[r]->SetCaption(NumberText(y));
        XOfYLabels[r]->SetCaption(NumberText(edit->XOfY(y)));
        SlopeAtLabels[r]->SetCaption(NumberText(edit->SlopeAt(x)));
    }
}

bool TGalleryForm::CurveWatch::eventFilter(QObject* Watched, QEvent* Event)
{
    if (FInside || (Event->type() != QEvent::FocusOut && Event->type() != QEvent::MouseButtonDblClick))
        return false;
    // The edit's own handling first (QObject::event is public), then the curve.
    FInside = true;
    Watched->event(Event);
    FInside = false;
    FForm->ShowCurves();
    return true;
}
