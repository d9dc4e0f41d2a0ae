#include "net/LocalAdapters.h"

#include <QNetworkInterface>

namespace net {

std::vector<session::Adapter> LocalAdapters::ListAdapters() {
  std::vector<session::Adapter> adapters;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    const QNetworkInterface::InterfaceFlags flags = interface.flags();
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) {
        continue;
      }
      adapters.push_back({.name = interface.name().toStdString(),
                          .address = entry.ip().toString().toStdString(),
                          .mask = entry.netmask().toString().toStdString(),
                          .up = flags.testFlag(QNetworkInterface::IsUp),
                          .loopback = flags.testFlag(QNetworkInterface::IsLoopBack),
                          // Qt reads the lifetime the kernel keeps for the address: a leased
                          // one has a finite one, a fixed one none.
                          .dynamic = !entry.isPermanent()});
    }
  }
  return adapters;
}

}  // namespace net
