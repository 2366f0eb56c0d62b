#pragma once
// The platform's errors. They carry the messages the user sees; the application's
// handler shows them and the program goes on.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that does not read as what it should ("'%s' ist kein gültiger Integerwert").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index or value outside its range ("Fehler bei Bereichsprüfung").
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Fehler bei Bereichsprüfung") {}
    using Exception::Exception;
};

// A file that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A form description that cannot be read: unknown class, property or handler, or a
// value of the wrong kind. The message names the line.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
