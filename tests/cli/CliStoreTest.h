#pragma once

#include "../support/TempFolder.h"
#include "RawCliProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A test of the vocabulary commands: a folder of its own with the program's
// home and a vocabulary file, and the real lexivore-cli run on that store.
class CliStoreTest : public ::testing::Test {
protected:
    explicit CliStoreTest(const std::string& prefix) : m_folder(prefix) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        std::filesystem::create_directories(m_folder.File("home"));
        m_setup.home = m_folder.File("home");
        m_store = m_folder.File("vocabulary.sqlite");
    }

    // The command with --store naming the test's vocabulary; standard input
    // read from stdinPath when one is given.
    RawRun Vocab(std::vector<std::string> arguments, const std::string& stdinPath = {}) const
    {
        arguments.insert(arguments.end(), {"--store", m_store});
        RawSetup setup = m_setup;
        setup.stdinPath = stdinPath;
        return RunCliRaw(arguments, setup);
    }
    std::string Path(const std::string& name) const { return m_folder.File(name); }

    TempFolder m_folder;
    RawSetup m_setup;
    std::string m_store;
};
