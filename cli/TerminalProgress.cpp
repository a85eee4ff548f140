/*
 * Draws a progress bar by rewriting one terminal line in place. Begin opens the line, and End or
 * ReportCancelled closes it; bounds and positions set outside that span are stored but draw
 * nothing.
 */
#include "cli/TerminalProgress.h"

#include <algorithm>

TerminalProgress::TerminalProgress(std::FILE* terminal) : m_terminal(terminal)
{
}

void TerminalProgress::Begin(const std::string&, bool)
{
    m_open = true;
    m_cancelled = false;
    m_position = m_lower;
    // No percentage equals -1, so the first Draw always writes the bar, even at 0%.
    m_shownPercent = -1;
    Draw();
}

void TerminalProgress::SetBounds(int lower, int upper, int step)
{
    m_lower = lower;
    m_upper = upper;
    m_step = step;
    m_position = lower;
    Draw();
}

void TerminalProgress::SetPosition(int position)
{
    m_position = position;
    Draw();
}

void TerminalProgress::Advance()
{
    m_position += m_step;
    Draw();
}

void TerminalProgress::ReportCancelled()
{
    m_cancelled = true;
    if (m_open)
        std::fputc('\n', m_terminal);
    std::fputs("Operation Cancelled\n", m_terminal);
    std::fflush(m_terminal);
    m_open = false;
}

void TerminalProgress::End()
{
    if (!m_open)
        return;
    // The extraction advances once per group of sentences and may stop short
    // of the upper bound; a finished run still ends on a full bar.
    if (!m_cancelled)
        m_position = m_upper;
    Draw();
    std::fputc('\n', m_terminal);
    std::fflush(m_terminal);
    m_open = false;
}

void TerminalProgress::Draw()
{
    if (!m_open)
        return;
    const long long range = static_cast<long long>(m_upper) - m_lower;
    // Widened so that neither the subtraction nor the multiplication overflows an int. Bounds 0 to
    // 1000 with position 505 give 50%, and 50 * 10 / 100 fills 5 of the 10 places. An empty range
    // counts as done.
    long long percent = range > 0 ? (static_cast<long long>(m_position) - m_lower) * 100 / range : 100;
    percent = std::clamp<long long>(percent, 0, 100);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = static_cast<int>(percent);
    char bar[kBarWidth + 1];
    const int filled = static_cast<int>(percent * kBarWidth / 100);
    for (int i = 0; i < kBarWidth; ++i)
        bar[i] = i < filled ? '#' : ' ';
    bar[kBarWidth] = '\0';
    std::fprintf(m_terminal, "\r[%s] %d%%", bar, m_shownPercent);
    std::fflush(m_terminal);
}
