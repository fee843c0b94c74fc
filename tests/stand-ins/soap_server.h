// The three SOAP services on one loopback port. Unlike real servers, it rejects a request that departs from
// contract.h in any way.
#pragma once

#include <map>

#include "stand-ins/listener.h"

struct SoapRequest {
  std::string key;    // the business code of a generic operation; otherwise the operation's name
  Fields parameters;  // in GBK
  std::string body;   // as it came

  std::string operator[](const std::string& name) const;

  // The parameters' values, joined by blanks.
  std::string Values() const;
};

struct Reply {
  std::string http;  // sent as it stands, and then the connection is closed
  DWORD delay = 0;   // INFINITE: stays silent until the client gives up
};

Reply Http(int status, const std::string& body, const std::string& moreHeaders = "");

// `content` is the UTF-8 inside of the Body.
std::string Envelope(const std::string& content);

// `bytes` are in `codePage`.
Reply Result(const std::string& bytes, UINT codePage = 936);
Reply Fault(const std::string& text);
inline Reply Refusal(const std::string& message) { return Result(Row({{"PO_FHZ", "-1"}, {"PO_MSG", message}})); }
inline Reply DroppedConnection() { return {}; }

class SoapServer {
 public:
  using Handler = std::function<Reply(const SoapRequest&)>;

  explicit SoapServer(Handler fallback) : fallback_(std::move(fallback)) {}

  const std::string& Port() const { return listener_.Port(); }

  // Scripts the answer to a key. Handlers run on the server's thread, while the client waits for them.
  void On(const std::string& key, Handler handler) { handlers_[key] = std::move(handler); }
  void On(const std::string& key, const Reply& reply) {
    On(key, [reply](const SoapRequest&) { return reply; });
  }
  void Forget(const std::string& key) { handlers_.erase(key); }

  // May replace any reply.
  std::function<void(Reply&)> tamper;

  // The requests since the last of these three calls; their keys; the only one, or an empty one if it is not.
  std::vector<SoapRequest> Take();
  Texts TakeKeys();
  SoapRequest TakeOne();

  Texts Rejections() { return rejections_.Copy(); }

 private:
  void Serve(const Connection& connection);

  Handler fallback_;
  std::map<std::string, Handler> handlers_;
  Shared<std::vector<SoapRequest>> requests_;
  Shared<Texts> rejections_;
  Listener listener_{[this](const Connection& connection) { Serve(connection); }};
};
