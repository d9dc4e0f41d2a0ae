#include "net/HostLookup.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>

namespace net {

std::optional<std::uint32_t> LookupIPv4(const std::string& name) {
  QEventLoop loop;
  bool done = false;
  std::optional<std::uint32_t> address;
  QHostInfo::lookupHost(QString::fromStdString(name), &loop, [&](const QHostInfo& answer) {
    if (answer.error() == QHostInfo::NoError) {
      for (const QHostAddress& candidate : answer.addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
          address = candidate.toIPv4Address();
          break;
        }
      }
    }
    done = true;
    loop.quit();
  });
  // The answer always comes as a queued call, but should it ever come at once, a quit()
  // before exec() would be lost and the loop would wait forever.
  if (!done) {
    loop.exec();
  }
  return address;
}

}  // namespace net
