/*
 * Gathers small pieces of text into large writes to a C stream; once a write or flush fails,
 * m_failed stays set and later text is dropped.
 */
#include "cli/CliOutput.h"

CliOutput::CliOutput(std::FILE* file, std::size_t bufferSize) : m_file(file), m_bufferSize(bufferSize)
{
    if (m_file && m_bufferSize)
        m_buffer.reserve(m_bufferSize);
}

CliOutput::~CliOutput()
{
    Flush();
}

void CliOutput::WriteThrough(std::string_view text)
{
    if (text.empty() || m_failed)
        return;
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
        m_failed = true;
}

void CliOutput::Write(std::string_view text)
{
    if (!m_file) {
        m_buffer.append(text);
        return;
    }
    if (m_buffer.size() + text.size() > m_bufferSize) {
        // What is buffered must leave first, or a large piece would overtake it.
        Flush();
        // A piece larger than the buffer goes straight out rather than being
        // copied first.
        if (text.size() >= m_bufferSize) {
            WriteThrough(text);
            if (!m_bufferSize)
                Flush();
            return;
        }
    }
    m_buffer.append(text);
}

bool CliOutput::Flush()
{
    if (!m_file)
        return true;
    WriteThrough(m_buffer);
    m_buffer.clear();
    // fwrite may only fill stdio's own buffer, so a full disk can show first here.
    if (std::fflush(m_file) != 0 || std::ferror(m_file))
        m_failed = true;
    return !m_failed;
}
