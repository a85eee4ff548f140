#pragma once

#include "core/ProgressSink.h"

#include <cstdio>

// The command line's progress display: a bar redrawn in place on a terminal,
// "[#####     ] 50%". It is drawn only when the percentage changes, so a long
// extraction writes about a hundred short lines at most. There is nothing to
// press here, so it never reports a cancel.
class TerminalProgress : public ProgressSink {
public:
    static constexpr int kBarWidth = 10;

    explicit TerminalProgress(std::FILE* terminal);

    void Begin(const std::string& caption, bool withCancelButton) override;
    void SetStepSize(int step) override { m_step = step; }
    void SetBounds(int lower, int upper, int step) override;
    void SetMessage(const std::string&) override {}
    void SetPosition(int position) override;
    void Advance() override;
    void PumpMessages() override {}
    bool WasCancelled() const override { return false; }
    void ReportCancelled() override;
    void End() override;

private:
    void Draw();

    std::FILE* m_terminal;
    int m_lower = 0;
    int m_upper = 100;
    int m_step = 1;
    int m_position = 0;
    int m_shownPercent = -1;
    bool m_open = false;
    bool m_cancelled = false;
};
