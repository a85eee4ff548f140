#pragma once

#include <string>

// What a long operation (the word extraction, the HTML report) needs of a
// progress display. The desktop's progress window, the command line's bar and
// the tests' scripted sink implement it; the operations never see which.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // Opens the display with its caption; withCancelButton offers a Cancel
    // button besides the Escape key.
    virtual void Begin(const std::string& caption, bool withCancelButton) = 0;
    virtual void SetStepSize(int step) = 0;
    virtual void SetBounds(int lower, int upper, int step) = 0;
    virtual void SetMessage(const std::string& message) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void Advance() = 0;
    // Lets the display handle pending events, the user's Escape or Cancel among
    // them.
    virtual void PumpMessages() = 0;
    virtual bool WasCancelled() const = 0;
    // Tells the user that the operation was cancelled ("Operation Cancelled").
    virtual void ReportCancelled() = 0;
    // Closes the display.
    virtual void End() = 0;
};

// A display that shows nothing and never cancels.
class NullProgress : public ProgressSink {
public:
    void Begin(const std::string&, bool) override {}
    void SetStepSize(int) override {}
    void SetBounds(int, int, int) override {}
    void SetMessage(const std::string&) override {}
    void SetPosition(int) override {}
    void Advance() override {}
    void PumpMessages() override {}
    bool WasCancelled() const override { return false; }
    void ReportCancelled() override {}
    void End() override {}
};
