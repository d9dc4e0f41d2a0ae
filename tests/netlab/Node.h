#pragma once

#include <utility>

namespace netlab {

// Moves the calling thread into the lab's node namespace for the lifetime of this object,
// then back. Only the calling thread moves; a socket keeps the namespace it was made in,
// so sockets made in this scope belong to the node and can be used from anywhere later.
// Throws std::system_error when not inside a lab or the kernel refuses the move. Do not
// let Qt create sockets or threads inside the scope.
class NodeNamespace {
 public:
  NodeNamespace();
  ~NodeNamespace();  // aborts the program if the thread cannot return to its namespace
  NodeNamespace(const NodeNamespace&) = delete;
  NodeNamespace& operator=(const NodeNamespace&) = delete;

 private:
  int home_;
};

// Runs `function` with the calling thread in the node namespace and returns its result:
//   netlab::UdpSocket node = netlab::InNode([] { return netlab::UdpSocket(6454); });
template <typename Function>
decltype(auto) InNode(Function&& function) {
  NodeNamespace node;
  return std::forward<Function>(function)();
}

}  // namespace netlab
