/*
 * Defines a family of exception classes rooted in pf::Exception and, through it, in
 * std::runtime_error. The macro generates each class with a constructor that forwards the message
 * down the chain and an override of TypeName; FullText joins the two when a failure is printed.
 * The base given to each class decides which catch clauses see it, so a handler for a derived type
 * has to stand before one for its base.
 */
#pragma once
// Failures carry .NET's exception type name beside the message,
// because logs and error records print the "full text" ("System.FormatException: ...").
#include <stdexcept>
#include <string>

namespace pf {

// Message and type name are kept apart: what() holds the bare message and the type is asked for
// virtually. Catch by reference, since copying into a base object would make it report the base's
// name.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* TypeName() const noexcept { return "System.Exception"; }
    std::string Message() const { return what(); }
    // "Type: message", as .NET prints an exception.
    std::string FullText() const { return std::string(TypeName()) + ": " + what(); }
};

// Name is the C++ class to throw and catch, FullName the text to print, and nothing checks that
// they agree. The macro leaves off the final semicolon, so each use supplies it. Base must already
// be declared, which constrains the order of the list below.
#define PF_DECLARE_EXCEPTION(Name, Base, FullName)                                   \
    class Name : public Base {                                                      \
    public:                                                                         \
        explicit Name(const std::string& message) : Base(message) {}                \
        const char* TypeName() const noexcept override { return FullName; }         \
    }

PF_DECLARE_EXCEPTION(SystemException, Exception, "System.SystemException");
PF_DECLARE_EXCEPTION(ArgumentException, SystemException, "System.ArgumentException");
PF_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException");
PF_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "System.ArgumentOutOfRangeException");
PF_DECLARE_EXCEPTION(FormatException, SystemException, "System.FormatException");
PF_DECLARE_EXCEPTION(InvalidOperationException, SystemException, "System.InvalidOperationException");
PF_DECLARE_EXCEPTION(NotSupportedException, SystemException, "System.NotSupportedException");
PF_DECLARE_EXCEPTION(NullReferenceException, SystemException, "System.NullReferenceException");
PF_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException, "System.IndexOutOfRangeException");
PF_DECLARE_EXCEPTION(KeyNotFoundException, SystemException, "System.Collections.Generic.KeyNotFoundException");
PF_DECLARE_EXCEPTION(OverflowException, SystemException, "System.OverflowException");
PF_DECLARE_EXCEPTION(TimeoutException, SystemException, "System.TimeoutException");
PF_DECLARE_EXCEPTION(OperationCanceledException, SystemException, "System.OperationCanceledException");
PF_DECLARE_EXCEPTION(IOException, SystemException, "System.IO.IOException");
PF_DECLARE_EXCEPTION(FileNotFoundException, IOException, "System.IO.FileNotFoundException");
PF_DECLARE_EXCEPTION(DirectoryNotFoundException, IOException, "System.IO.DirectoryNotFoundException");
PF_DECLARE_EXCEPTION(EndOfStreamException, IOException, "System.IO.EndOfStreamException");
// Carries a System.IO name but is not an IOException, so a handler for IOException does not catch
// it.
PF_DECLARE_EXCEPTION(InvalidDataException, SystemException, "System.IO.InvalidDataException");
PF_DECLARE_EXCEPTION(DecoderFallbackException, ArgumentException, "System.Text.DecoderFallbackException");
PF_DECLARE_EXCEPTION(CryptographicException, SystemException, "System.Security.Cryptography.CryptographicException");
// The Json types hang directly from Exception, as SocketException does, so a handler for
// SystemException does not catch them.
PF_DECLARE_EXCEPTION(JsonException, Exception, "Newtonsoft.Json.JsonException");
PF_DECLARE_EXCEPTION(JsonReaderException, JsonException, "Newtonsoft.Json.JsonReaderException");
PF_DECLARE_EXCEPTION(JsonSerializationException, JsonException, "Newtonsoft.Json.JsonSerializationException");
PF_DECLARE_EXCEPTION(XmlException, SystemException, "System.Xml.XmlException");
PF_DECLARE_EXCEPTION(XPathException, SystemException, "System.Xml.XPath.XPathException");
PF_DECLARE_EXCEPTION(RegexParseException, ArgumentException, "System.Text.RegularExpressions.RegexParseException");
PF_DECLARE_EXCEPTION(SocketException, Exception, "System.Net.Sockets.SocketException");

} // namespace pf
