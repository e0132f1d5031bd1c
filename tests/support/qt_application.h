// For tests of the real Qt platform: one QApplication for the whole test program, on the
// offscreen platform unless QT_QPA_PLATFORM names another, with the window scaling the
// program sets up before it makes its own. Include it in one file of the test program.
// The user's settings stay untouched: XDG_CONFIG_HOME points at a temporary folder of the
// test program's own before anything reads it, so the program's settings and what Qt's
// file dialog keeps go there.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/qt_platform.h"

namespace qv::test {

class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    config_ = std::make_unique<QTemporaryDir>();
    if (!config_->isValid()) {
      // Going on would read and write the user's own settings.
      std::fprintf(stderr, "no temporary folder for XDG_CONFIG_HOME\n");
      std::exit(1);
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QtPlatform::prepareApplication();
    static int argc = 1;
    static char name[] = "quorvane_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    app_.reset();
    config_.reset();
  }

 private:
  std::unique_ptr<QTemporaryDir> config_;
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] inline ::testing::Environment* const qtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace qv::test
