#pragma once
// Connections that end with the scope that made them, for slots that capture
// that scope's locals: a signal raised later (while the fixture tears down,
// say) would otherwise write into memory that is gone. Declare it after the
// locals the slots use, so it goes first.

#include <QMetaObject>
#include <QObject>

#include <utility>
#include <vector>

namespace pelmo_testing {

class ScopedConnections {
 public:
  ScopedConnections() = default;
  ScopedConnections(const ScopedConnections&) = delete;
  ScopedConnections& operator=(const ScopedConnections&) = delete;
  ~ScopedConnections() {
    for (const auto& connection : connections_) QObject::disconnect(connection);
  }

  void add(QMetaObject::Connection connection) { connections_.push_back(std::move(connection)); }

 private:
  std::vector<QMetaObject::Connection> connections_;
};

}  // namespace pelmo_testing
