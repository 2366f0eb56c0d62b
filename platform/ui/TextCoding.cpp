/*
 * Converts between byte strings, in UTF-8 or Windows-1252, and Qt's UTF-16 text. CodingOf picks
 * the coding by checking whether the bytes are well-formed UTF-8 throughout, and the one-argument
 * ToQString decodes by that answer. FromQString goes back in the coding the caller names, so a
 * caller that wants the same bytes again must keep the coding it read with. DocumentText collects
 * a document's text as lines joined by line feeds.
 */
#include "platform/ui/TextCoding.h"

#include <QTextBlock>
#include <QTextDocument>

#include <array>
#include <cstdint>

namespace {

// The characters of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves
// undefined keep the control character of their own code, so that they come back.
constexpr std::array<char16_t, 32> High1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr char32_t Replacement = 0xFFFD;

// The length of the well-formed UTF-8 sequence at Bytes[i], or 0 when none begins
// there (the ranges of the Unicode standard: no overlong forms, no surrogates,
// nothing above U+10FFFF).
std::size_t SequenceLength(std::string_view Bytes, std::size_t i)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(Bytes[k]); };
    const unsigned char b = at(i);
    if (b < 0x80)
        return 1;
    std::size_t length;
    // Narrowed for four lead bytes: after E0 a second byte below A0 would be an overlong form, and
    // after ED one above 9F would be a surrogate.
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Comes before any later byte is read. The caller keeps i below Bytes.size(), so the
    // subtraction cannot wrap.
    if (Bytes.size() - i < length)
        return 0;
    if (at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return length;
}

char32_t DecodeSequence(std::string_view Bytes, std::size_t i, std::size_t length)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(Bytes[k]); };
    if (length == 1)
        return at(i);
    // The mask leaves the lead byte's own bits, and each further byte adds six. For E2 82 AC: E2 &
    // 0F is 2, then 0x82, then 0x20AC.
    char32_t c = at(i) & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (at(i + k) & 0x3F);
    return c;
}

// The Windows-1252 byte of c, or -1 when it has none.
int Byte1252(char32_t c)
{
    // The codes 80..9F go through the table instead: U+20AC gives the byte 80, U+0081 gives 81,
    // but U+0080 has no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t k = 0; k < High1252.size(); ++k)
        if (High1252[k] == c)
            return static_cast<int>(0x80 + k);
    return -1;
}

}  // namespace

// Takes a code point up to U+10FFFF that is no surrogate, without checking it. U+00E4 becomes C3
// A4.
void AppendUtf8(std::string& Out, char32_t c)
{
    if (c < 0x80) {
        Out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        Out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

TTextCoding CodingOf(std::string_view Bytes)
{
    for (std::size_t i = 0; i < Bytes.size();) {
        const std::size_t length = SequenceLength(Bytes, i);
        // One bad sequence decides for the whole text: in 42 E4 72, E4 calls for three bytes and
        // only two are left. Empty and plain ASCII texts count as UTF-8.
        if (length == 0)
            return TTextCoding::Windows1252;
        i += length;
    }
    return TTextCoding::Utf8;
}

QString ToQString(std::string_view Bytes, TTextCoding Coding)
{
    QString text;
    text.reserve(static_cast<qsizetype>(Bytes.size()));
    if (Coding == TTextCoding::Windows1252) {
        for (const char ch : Bytes) {
            const auto b = static_cast<unsigned char>(ch);
            text.append(QChar(b >= 0x80 && b <= 0x9F ? High1252[b - 0x80] : char16_t{b}));
        }
        return text;
    }
    for (std::size_t i = 0; i < Bytes.size();) {
        const std::size_t length = SequenceLength(Bytes, i);
        const char32_t c = length == 0 ? Replacement : DecodeSequence(Bytes, i, length);
        // After a bad byte the scan moves on by one, so a good character behind it survives: E2 82
        // 41 gives two U+FFFD and then A.
        i += length == 0 ? 1 : length;
        if (c >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(c)));
            text.append(QChar(QChar::lowSurrogate(c)));
        } else {
            text.append(QChar(static_cast<char16_t>(c)));
        }
    }
    return text;
}

QString ToQString(std::string_view Bytes)
{
    return ToQString(Bytes, CodingOf(Bytes));
}

std::string FromQString(const QString& Text, TTextCoding Coding)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(Text.size()));
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = Text.at(i).unicode();
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(Text.at(i + 1).unicode())) {
            c = QChar::surrogateToUcs4(u, Text.at(i + 1).unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            // Half a surrogate pair is no character and has no UTF-8 form, so it is replaced
            // before AppendUtf8 sees it.
            c = Replacement;
        }
        if (Coding == TTextCoding::Windows1252) {
            const int b = Byte1252(c);
            if (b >= 0) {
                bytes.push_back(static_cast<char>(b));
                continue;
            }
        }
        // Also reached in Windows-1252 for a character without a byte there: U+0142 is written as
        // its UTF-8 bytes C5 82.
        AppendUtf8(bytes, c);
    }
    return bytes;
}

QString DocumentText(const QTextDocument& Document)
{
    QString text;
    // Reads block by block because QTextDocument::toPlainText() would turn no-break spaces into
    // plain ones. Line feeds go between blocks only, so none follows the last.
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        if (block != Document.begin())
            text.append(QLatin1Char('\n'));
        text.append(block.text());
    }
    return text;
}
