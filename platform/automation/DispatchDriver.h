#pragma once

#include "DispatchObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::platform {

// The outcome of a run of automation calls: the first failure, if any, with its description.
// Once a call failed, every later call of the run does nothing.
class AutomationRun {
  public:
    bool Failed() const { return result_ < 0; }
    HRESULT Result() const { return result_; }
    // The server's description, or the meaning of the result code (UTF-8).
    const std::string& Description() const { return description_; }
    void Fail(HRESULT result, const ExceptionInfo& info);

    // The meaning of a result code, as the system describes it.
    static std::string Describe(HRESULT result);

  private:
    HRESULT result_ = S_OK;
    std::string description_;
};

// Calls the members of an object by their dispatch identifiers, in the way of a class
// library's dispatch driver: strings are given in the program's code page (GB18030) and
// passed as UTF-16, arguments may be passed by reference, and a failure ends the run.
class DispatchDriver {
  public:
    DispatchDriver(DispatchPtr object, AutomationRun& run)
        : object_(std::move(object)), run_(run) {}

    static Variant Text(std::string_view gb18030);

    // A property whose value is an object; a driver without object when the call failed.
    DispatchDriver GetObject(DISPID id);
    // Puts a property; an object is put by reference.
    void Put(DISPID id, Variant value);
    // Calls a method; with `byRef` every argument is passed as a reference to its value.
    Variant Call(DISPID id, std::vector<Variant> args = {}, bool byRef = false);
    // Puts a property and forgets a failure (for properties a server may not have).
    void PutIgnoringErrors(DISPID id, Variant value);

    const DispatchPtr& Object() const { return object_; }

  private:
    HRESULT Invoke(DISPID id, unsigned kinds, std::vector<Variant>& args, Variant* result,
                   bool record);

    DispatchPtr object_;
    AutomationRun& run_;
};

} // namespace lumeqa::platform
