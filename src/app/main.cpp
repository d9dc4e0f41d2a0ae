#include <QApplication>
#include <exception>
#include <memory>

#include "app/ProcessPriority.h"
#include "app/SetupProgram.h"
#include "ui/MessageBoxOperator.h"

namespace {

constexpr const char* kApplicationTitle = "KORVA ART-NET SETUP";

}  // namespace

int main(int argc, char* argv[]) {
  app::RaiseOwnPriority();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));

  std::unique_ptr<app::SetupProgram> program;
  try {
    program = std::make_unique<app::SetupProgram>();
  } catch (const std::exception& error) {
    ui::MessageBoxOperator().tell(error.what(), kApplicationTitle);
    return 0;
  }
  program->start();
  application.exec();
  return 0;
}
