// The parameter window (Form2), built from its form description Unit2.dfm: keeps the
// number of points within 1..MaxParticles, "Ende" asks and ends the program, "Fenster"
// makes the main window sizeable.
#include "app/Unit2.h"

#include "ParameterFacts.h"
#include "app/Unit1.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/FormStyles.h"
#include "platform/ui/MessageDialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// The widest value a field is expected to show whole: sign, three digits and four
// decimals.
const char* const WidestValue = "-100.0000";

// The room for text inside a line edit: its contents less the margin QLineEdit keeps
// on either side of the text.
int TextRoom(const QLineEdit* Edit)
{
    constexpr int LineEditMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(Edit);
    option.rect = Edit->rect();
    option.lineWidth = Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Edit);
    option.state |= QStyle::State_Sunken;
    const QRect contents = Edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit);
    const QMargins margins = Edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * LineEditMargin;
}

bool Fits(const QFont& Font, const std::vector<std::pair<TLabel*, TEdit*>>& Rows, int Gap)
{
    const QFontMetrics metrics(Font);
    for (const auto& [label, edit] : Rows) {
        if (label->x() + metrics.horizontalAdvance(label->text()) + Gap > edit->x())
            return false;
        if (metrics.horizontalAdvance(QString::fromLatin1(WidestValue)) > TextRoom(edit))
            return false;
        if (metrics.height() > edit->height() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth))
            return false;
    }
    return true;
}

// The layout was made for a font of 18 pixels whose captions fit their places; the
// face here is whatever the desktop gives, usually wider. Keep the places and take
// the largest size up to the designed one at which every label ends a gap before its
// field, every field shows a value like -100.0000 whole and its text's height fits.
void FitFontToLayout(TForm2* Form)
{
    const std::vector<std::pair<TLabel*, TEdit*>> rows{{Form->Label2, Form->KFaktor},
                                                       {Form->Label3, Form->rfaktor},
                                                       {Form->Label4, Form->Reibung},
                                                       {Form->Label5, Form->Points}};
    // As much room after the longest caption as the labels have before them.
    const int gap = Form->Label2->x();
    QFont font = Form->font();
    const int designed = font.pixelSize();
    for (int size = designed; size >= 6; --size) {
        font.setPixelSize(size);
        if (Fits(font, rows, gap))
            break;
    }
    Form->setFont(font);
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
    FitFontToLayout(this);
}

void TForm2::PointsChange(TObject*)
{
    constexpr auto Range = ParameterFacts::Points;
    if (Points->wert() < Range.Min)
        Points->Setwert(static_cast<int32_t>(Range.Min));
    if (Points->wert() > Range.Max)
        Points->Setwert(static_cast<int32_t>(Range.Max));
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
