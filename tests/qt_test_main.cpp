// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The painting and window tests run on the offscreen platform with one application object, which
// exists while the tests run (not while ctest lists them). No message box or file dialog ever
// waits for a user: the tests answer them through hooks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The user's own engine choice stays out of the tests, and the tests out of it.
        if (config_.isValid()) qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        // And the autosaves of the tests' windows out of the user's state folder.
        if (state_.isValid() && qEnvironmentVariableIsEmpty("WEYRA_TEST_KEEP_STATE"))
            qputenv("XDG_STATE_HOME", state_.path().toUtf8());
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    QTemporaryDir config_;
    QTemporaryDir state_;
    int argc_ = 1;
    char name_[16] = "weyra_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);  // gtest owns it
    return RUN_ALL_TESTS();
}
