#pragma once
// The device's network: its reachability report and pings. A ping runs by itself and is
// polled (isDone/time), the way the game's connectivity routine watches it.

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "engine/application.h"

namespace services {

class Ping {
  public:
    explicit Ping(std::string ip) : ip_(std::move(ip)) {}
    const std::string& ip() const { return ip_; }
    bool isDone() const { return done_.load(); }
    int time() const { return time_.load(); }  // round trip in ms; -1 until done

    // For the service.
    void Finish(int ms) {
        time_.store(ms);
        done_.store(true);
    }

  private:
    const std::string ip_;
    std::atomic<bool> done_{false};
    std::atomic<int> time_{-1};
};

class Connectivity {
  public:
    virtual ~Connectivity() = default;
    virtual engine::NetworkReachability internetReachability() const = 0;
    // Pings `ip`; without a network the ping never finishes.
    virtual std::shared_ptr<Ping> StartPing(const std::string& ip) = 0;
    // The host the game pings by default (a public name server; a setting).
    virtual std::string pingHost() const = 0;
};

}  // namespace services
