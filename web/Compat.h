#pragma once
// What the desktop's sources take from C++20's library and Linux that emscripten 3.1.6's
// libc++ and C library do not have yet, given to every source of the page's build (the
// build's -include). Each stands only while the library lacks it, and behaves as
// libstdc++ and glibc do, so that the page reads and writes numbers as the desktop does.

#include <version>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
template <class T>
requires std::is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t n)
{
    return unique_ptr<T>(new std::remove_extent_t<T>[n]);
}
#endif

// The C library's conversions are exact (correctly rounded), and the standard defines
// these by printf and strtod.
#if !defined(__cpp_lib_to_chars)
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision)
{
    const char* form = fmt == chars_format::fixed ? "%.*f" : "%.*e";
    const int n = std::snprintf(first, static_cast<size_t>(last - first), form, precision, value);
    if (n < 0 || n >= last - first)
        return {last, errc::value_too_large};
    return {first + n, errc()};
}

// The decimal form only (as chars_format::general): an optional "-", digits with an
// optional "." and more digits (one digit at least), an optional exponent. A value
// beyond a double's range, and one so small that it rounds to zero, leave `value` as it
// is and report result_out_of_range, as libstdc++ does.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general)
{
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    bool digits = false, nonZero = false;
    for (; p != last && *p >= '0' && *p <= '9'; ++p)
        digits = true, nonZero = nonZero || *p != '0';
    if (p != last && *p == '.')
        for (++p; p != last && *p >= '0' && *p <= '9'; ++p)
            digits = true, nonZero = nonZero || *p != '0';
    if (!digits)
        return {first, errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e != last && (*e == '+' || *e == '-'))
            ++e;
        if (e != last && *e >= '0' && *e <= '9') {
            while (e != last && *e >= '0' && *e <= '9')
                ++e;
            p = e;
        }
    }
    const std::string text(first, p);
    const double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v) || (v == 0 && nonZero))
        return {p, errc::result_out_of_range};
    value = v;
    return {p, errc()};
}
#endif

}  // namespace std

// Linux's renameat2: here no flag is known, which callers take as a file system without
// it, as the kernel answers.
#if !defined(RENAME_NOREPLACE)
#define RENAME_NOREPLACE (1 << 0)
inline int renameat2(int, const char*, int, const char*, unsigned int)
{
    errno = ENOSYS;
    return -1;
}
#endif
