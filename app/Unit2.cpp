#include "app/Unit2.h"

#include "app/Unit1.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/FormStyles.h"
#include "platform/ui/MessageDialog.h"
#include "sim/Particles.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

TForm2* Form2 = nullptr;

namespace {

template <class T>
T* Find(TComponent* Form, const char* Name)
{
    T* c = Form->FindComponentAs<T>(Name);
    if (!c)
        throw EReadError(std::string("Komponente ") + Name + " fehlt in der Formularbeschreibung");
    return c;
}

// The description is laid out at 120 dots per inch; the screen decides the real size.
void ScaleToScreen(TForm* Form)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const double f = dpi / 120.0;
    const auto s = [f](int v) { return static_cast<int>(std::lround(v * f)); };
    for (int k = 0; k < Form->ComponentCount(); ++k)
        if (auto* c = dynamic_cast<TControl*>(Form->Components(k)))
            c->SetBounds(s(c->Left()), s(c->Top()), s(c->Width()), s(c->Height()));
    QFont font = Form->font();
    font.setPixelSize(std::max(1, s(18)));
    Form->setFont(font);
    Form->setFixedSize(s(Form->width()), s(Form->height()));
    Form->move(s(Form->x()), s(Form->y()));
}

}  // namespace

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner)
{
    AddHandler("PointsChange", [this](TObject* Sender) { PointsChange(Sender); });
    AddHandler("Button1Click", [this](TObject* Sender) { Button1Click(Sender); });
    AddHandler("Button2Click", [this](TObject* Sender) { Button2Click(Sender); });
    ReadFormDescription(this, Unit2Dfm);

    Label2 = Find<TLabel>(this, "Label2");
    Label3 = Find<TLabel>(this, "Label3");
    Label4 = Find<TLabel>(this, "Label4");
    Label5 = Find<TLabel>(this, "Label5");
    KFaktor = Find<TRealEdit>(this, "KFaktor");
    rfaktor = Find<TRealEdit>(this, "rfaktor");
    Reibung = Find<TRealEdit>(this, "Reibung");
    Points = Find<TIntEdit>(this, "Points");
    Button1 = Find<TButton>(this, "Button1");
    Button2 = Find<TButton>(this, "Button2");
    Gitter = Find<TCheckBox>(this, "Gitter");
    Unterdruk = Find<TCheckBox>(this, "Unterdruk");
    ScaleToScreen(this);
}

void TForm2::PointsChange(TObject*)
{
    if (Points->wert() < 1)
        Points->Setwert(1);
    if (Points->wert() > MaxParticles)
        Points->Setwert(MaxParticles);
    TWindowCanvas& canvas = Form1->Canvas();
    canvas.Brush.Color = BackColor;
    canvas.Pen.Color = BackColor;
    canvas.Rectangle(0, 0, Form1->ClientWidth(), Form1->ClientHeight());
}

void TForm2::Button1Click(TObject*)
{
    if (MessageDlg("Wirklich beenden?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK}, 0) == mrOk)
        Form1->Close();
}

void TForm2::Button2Click(TObject*)
{
    SetFormBorderStyle(Form1, TFormBorderStyle::bsSizeable);
}
