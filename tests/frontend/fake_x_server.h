#pragma once
// An X server that plays a script on the abstract local socket of a display number of
// its own: it takes every connection, reads the setup request, sends the script's
// bytes and answers the requests that follow, or stays silent from any point on, as a
// hung or half-broken server does.
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace frontend_test {

struct XServerScript {
  std::string setupReply{};       // sent once the setup request is in
  bool answersRequests = false;   // a 32-byte reply to each request, else silence
  std::string beforeEachReply{};  // sent before each such reply (events, say)
};

// A setup reply that lets the client in: one screen with one true-colour visual.
std::string xSetupAccepted();
// The first 8 bytes of one that lets the client in, announcing `units` of 4 bytes more.
std::string xSetupAcceptedHeader(int units);
// A setup reply that turns the client away with `reason`.
std::string xSetupFailed(const std::string& reason);
// One entry of an X authority file: the address family, then counted strings.
std::string xAuthorityEntry(std::uint16_t family, const std::string& address,
                            const std::string& number, const std::string& name,
                            const std::string& data);

class FakeXServer {
 public:
  explicit FakeXServer(XServerScript script);  // throws std::runtime_error
  ~FakeXServer();
  FakeXServer(const FakeXServer&) = delete;
  FakeXServer& operator=(const FakeXServer&) = delete;

  std::string display() const { return ":" + std::to_string(number_); }
  // The authorisation (protocol name and data) of each setup request so far.
  struct Authorisation {
    std::string name, data;
  };
  std::vector<Authorisation> authorisations() const;

 private:
  void serve();
  void converse(int client);
  // Reads exactly `size` bytes; false at the end of the stream or when stopped.
  bool readAll(int fd, void* data, std::size_t size);

  XServerScript script_;
  int number_ = 0;
  int listener_ = -1;
  int stop_[2] = {-1, -1};  // a pipe whose end the serving thread watches
  std::vector<int> clients_;
  mutable std::mutex mutex_;
  std::vector<Authorisation> authorisations_;
  std::thread thread_;
};

}  // namespace frontend_test
