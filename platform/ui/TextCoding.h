#pragma once
// The one rule by which the system's 8-bit texts (std::string) become Qt's QString
// and back. Every control, caption, dialog and message of the platform layer goes
// through it.
//
// - Bytes that are well-formed UTF-8 are UTF-8.
// - Any other byte string is Windows-1252: Latin-1 with the printable characters of
//   0x80..0x9F. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
//   0x9D) show as the control characters U+0081 ... U+009D, so every byte has a
//   character of its own.
// - A shown text is read back in the coding it was shown in. A text that passes a
//   control untouched therefore keeps every byte:
//       FromQString(ToQString(s, CodingOf(s)), CodingOf(s)) == s   for every s.
//   A character typed into a Windows-1252 text that has no byte there (an "α", say)
//   is written in UTF-8, so nothing typed is lost and no untouched byte changes.
//
// File names handed to Qt's file functions follow the same rule; Qt addresses files
// by the UTF-8 form of their names, so a name that is not UTF-8 is shown but cannot
// be opened through Qt.

#include <QString>

class QTextDocument;

#include <string>
#include <string_view>

enum class TTextCoding { Utf8, Windows1252 };

// Utf8 when the bytes are well-formed UTF-8 (the empty text and plain ASCII too),
// Windows1252 otherwise.
TTextCoding CodingOf(std::string_view Bytes);

// The bytes shown in the given coding. With Utf8, a byte that is not part of a
// well-formed sequence shows as U+FFFD; CodingOf never chooses Utf8 for such bytes.
QString ToQString(std::string_view Bytes, TTextCoding Coding);
// The bytes shown in their own coding.
QString ToQString(std::string_view Bytes);

// The shown text as bytes in the given coding (Utf8 for text of Qt's own, such as a
// file name it chose). A lone surrogate becomes U+FFFD.
std::string FromQString(const QString& Text, TTextCoding Coding = TTextCoding::Utf8);

// Appends the UTF-8 bytes of the code point c (a surrogate too, in the three bytes of
// its pattern).
void AppendUtf8(std::string& Out, char32_t c);

// The text of a plain-text document as it stands: its blocks (lines) joined by
// line feeds, with no-break spaces and line separators (U+2028) kept, which
// QTextDocument::toPlainText would turn into blanks and line breaks.
QString DocumentText(const QTextDocument& Document);

// What a control needs to give back the bytes it was given: the coding of the text
// last set from code, in which the shown text, typed over or not, is read back.
class TShownText {
public:
    // The text to show for Bytes; remembers their coding.
    QString Show(std::string_view Bytes)
    {
        FCoding = CodingOf(Bytes);
        return ToQString(Bytes, FCoding);
    }
    std::string Read(const QString& Shown) const { return FromQString(Shown, FCoding); }
    TTextCoding Coding() const { return FCoding; }

private:
    TTextCoding FCoding = TTextCoding::Utf8;
};
