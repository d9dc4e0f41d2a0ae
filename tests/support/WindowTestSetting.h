#pragma once

// What the window tests run in, the same on every machine: settings in a folder of their
// own that goes with the process (never the person's home), and on the offscreen platform
// a screen of a known size: 1920 × 1080, or the size ARTNET_TEST_SCREEN gives ("1366x768").
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class WindowTestSetting {
 public:
  WindowTestSetting() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("config"))));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return;
    const QStringList size =
        qEnvironmentVariable("ARTNET_TEST_SCREEN", QStringLiteral("1920x1080")).split('x');
    const QString screen = folder_.filePath(QStringLiteral("screen.json"));
    QFile file(screen);
    if (size.size() != 2 || !file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, )"
                              R"("height": %2, "logicalDpi": 96, "dpr": 1}]})")
                   .arg(size[0].toInt())
                   .arg(size[1].toInt())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen));
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace testing_support
