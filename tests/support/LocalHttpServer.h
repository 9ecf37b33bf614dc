// A one-purpose HTTP server on 127.0.0.1 for the network-time tests: answers every connection
// with a fixed reply, or, with an empty reply, accepts and never answers.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string reply) : reply_(std::move(reply)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 8) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
            ::pipe(stop_) != 0) {
            return;
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        if (thread_.joinable()) {
            (void)!::write(stop_[1], "x", 1);
            thread_.join();
        }
        for (int fd : {listen_, stop_[0], stop_[1]}) {
            if (fd >= 0) ::close(fd);
        }
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Up() const { return port_ != 0; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::string FirstRequestLine() {
        std::lock_guard<std::mutex> lock(mu_);
        return request_.substr(0, request_.find("\r\n"));
    }

    // A complete reply with the given status line, header lines (each ending "\r\n") and body.
    static std::string Reply(const std::string& statusLine, const std::string& headers, const std::string& body) {
        return statusLine + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string Reply(const std::string& headers) { return Reply("HTTP/1.1 200 OK", headers, ""); }

private:
    // Waits for `fd` or for the stop pipe; false once stopped.
    bool WaitFor(int fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        return ::poll(fds, 2, 10000) > 0 && !(fds[1].revents & POLLIN) && (fds[0].revents & POLLIN);
    }
    void Serve() {
        while (WaitFor(listen_)) {
            const int conn = ::accept(listen_, nullptr, nullptr);
            if (conn < 0) continue;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos && WaitFor(conn)) {
                const ssize_t n = ::read(conn, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard<std::mutex> lock(mu_);
                if (request_.empty()) request_ = request;
            }
            if (reply_.empty()) {
                WaitFor(conn);  // silent: hold the connection open until the client gives up
            } else {
                (void)!::write(conn, reply_.data(), reply_.size());
            }
            ::close(conn);
        }
    }

    std::string reply_;
    int listen_ = -1, stop_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    std::mutex mu_;
    std::string request_;
};

}  // namespace testsupport
