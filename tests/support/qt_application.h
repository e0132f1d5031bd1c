// For tests of the real Qt platform: one QApplication for the whole test program, on the
// offscreen platform unless QT_QPA_PLATFORM names another, with the window scaling the
// program sets up before it makes its own. Include it in one file of the test program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/qt_platform.h"

namespace qv::test {

class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QtPlatform::prepareApplication();
    static int argc = 1;
    static char name[] = "quorvane_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] inline ::testing::Environment* const qtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace qv::test
