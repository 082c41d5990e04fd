/*
 * Performs one HTTP request with libcurl, through a multi handle so that another thread can wake
 * it while it waits. Run configures the request, pumps it to its end and checks the status; an
 * exception on the way becomes the response's error. Headers and bytes arrive through callbacks
 * during the pump. Other threads steer and watch it through atomics, and may take the response
 * only after the finished flag is set.
 */
#include "engine/net/exchange.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr size_t kMostHeaders = 200;
// The longest sleep before the timeout is looked at again, even when nothing moves.
constexpr int kPollMilliseconds = 100;

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

struct Exchange::Handles {
  // The easy handle has to leave the multi handle before it is cleaned up, and the header list has
  // to outlive the easy handle that refers to it.
  ~Handles() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  char reason[CURL_ERROR_SIZE] = {};
};

Exchange::Exchange(WebRequest request, std::filesystem::path trustedCertificates)
    : _request(std::move(request)), _trustedCertificates(std::move(trustedCertificates)) {
  // A local static is initialised once, so the first exchange sets libcurl up, ahead of its
  // handles.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  _handles = std::make_unique<Handles>();
}

Exchange::~Exchange() = default;

void Exchange::Run() {
  try {
    if (_request.address.empty()) throw std::runtime_error("No address");
    if (!_request.saveTo.empty()) _file = std::make_unique<UnfinishedFile>(_request.saveTo);
    Configure();
    Pump();
    if (_response.status / 100 != 2) throw std::runtime_error(fmt::format("HTTP status {}", _response.status));
    if (_file) _file->Finish();
  } catch (const std::exception& error) {
    // An error noted by the write callback says more than the general write failure that libcurl
    // then reports, so the first one stays.
    if (_response.error.empty()) _response.error = error.what();
  }
  // The flag comes last, because the owner may take the response as soon as it sees it.
  _file.reset();
  finished = true;
}

void Exchange::Abort() {
  // Set before the pause is lifted, so that a pump waking from it sees the abort.
  _aborted = true;
  SetPaused(false);
}

void Exchange::SetPaused(bool paused) {
  _paused = paused;
  // There are two places to sleep: this frees a pump that waits while paused, and the libcurl call
  // cuts a poll short.
  _paused.notify_all();
  curl_multi_wakeup(_handles->multi);
}

void Exchange::Configure() {
  const auto set = [this](CURLoption option, auto value) {
    if (const CURLcode code = curl_easy_setopt(_handles->easy, option, value)) {
      throw std::runtime_error(curl_easy_strerror(code));
    }
  };
  const auto addHeader = [this](const std::string& line) {
    // Headers are sent line by line, so a break inside one would begin another.
    if (line.find_first_of("\r\n") != std::string::npos) throw std::runtime_error("A header holds a line break");
    _handles->headers = curl_slist_append(_handles->headers, line.c_str());
  };

  set(CURLOPT_URL, _request.address.c_str());
  set(CURLOPT_PATH_AS_IS, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ERRORBUFFER, _handles->reason);
  if (!_trustedCertificates.empty()) set(CURLOPT_CAINFO, _trustedCertificates.c_str());

  if (_request.method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (_request.method != "GET") {
    set(CURLOPT_POSTFIELDS, _request.body.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    // Followed as a GET, a redirected report would be lost and still count as sent.
    set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    // The body options already make it a POST; for PUT and others this replaces just the method's
    // name.
    if (_request.method != "POST") set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    // The empty header stops libcurl from adding its own and holding a larger body back for a 100
    // Continue.
    addHeader("Expect:");
  }
  for (const auto& [name, value] : _request.headers) addHeader(name + ": " + value);
  set(CURLOPT_HTTPHEADER, _handles->headers);

  set(CURLOPT_HEADERDATA, this);
  set(
      CURLOPT_HEADERFUNCTION, +[](char* bytes, size_t, size_t count, void* self) {
        static_cast<Exchange*>(self)->ReceiveHeader({bytes, count});
        return count;
      });
  set(CURLOPT_WRITEDATA, this);
  set(
      CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
        // An exception must not pass through libcurl's C code. Taking fewer bytes than were
        // offered makes it end the transfer instead.
        try {
          static_cast<Exchange*>(self)->Receive({bytes, count});
          return count;
        } catch (const std::exception& error) {
          static_cast<Exchange*>(self)->_response.error = error.what();
          return 0;
        }
      });
}

void Exchange::Pump() {
  using Time = std::chrono::steady_clock;
  const auto [multi, easy] = std::pair(_handles->multi, _handles->easy);
  const auto size = [easy](CURLINFO info) {
    curl_off_t bytes = 0;
    curl_easy_getinfo(easy, info, &bytes);
    // An unknown length is reported as -1 and becomes 0.
    return std::max<int64_t>(bytes, 0);
  };

  curl_multi_add_handle(multi, easy);
  Time::time_point lastMoved = Time::now();
  for (int64_t moved = 0;;) {
    if (_paused) {
      _paused.wait(true);
      lastMoved = Time::now();
    }
    if (_aborted) throw std::runtime_error("Aborted");
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(multi, &running)) throw std::runtime_error(curl_multi_strerror(code));
    total = size(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    if (running == 0) break;

    // Bytes sent count as well, so a slow upload stays alive. A timeout of 30 limits each silence,
    // not the whole transfer.
    if (const int64_t now = received + size(CURLINFO_SIZE_UPLOAD_T); std::exchange(moved, now) != now) {
      lastMoved = Time::now();
    }
    if (Time::now() - lastMoved > std::chrono::duration<float>(_request.timeout)) throw std::runtime_error("Timed out");
    curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }

  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  _response.status = static_cast<int>(status);
  int left = 0;
  // The pump's return codes concern the multi handle; how the transfer itself ended comes as a
  // message.
  if (const CURLMsg* done = curl_multi_info_read(multi, &left); done && done->data.result != CURLE_OK) {
    throw std::runtime_error(_handles->reason[0] ? _handles->reason : curl_easy_strerror(done->data.result));
  }
}

void Exchange::Receive(ByteView bytes) {
  // Checked before storing: with a limit of 100 and 90 received, a block of 10 fits and one of 11
  // fails.
  if (received + std::ssize(bytes) > _request.sizeLimit) {
    throw std::runtime_error(fmt::format("The answer is longer than {} bytes", _request.sizeLimit));
  }
  if (_file) {
    _file->Append(bytes);
  } else {
    _response.body += bytes;
  }
  received += std::ssize(bytes);
}

void Exchange::ReceiveHeader(std::string_view line) {
  if (line.starts_with("HTTP/")) return _response.headers.clear();  // those were a redirect's
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || _response.headers.size() >= kMostHeaders) return;
  std::string name = Trimmed(line.substr(0, colon));
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A line "Content-Type: text/html" is stored as content-type with text/html; a repeated name
  // keeps its last value.
  _response.headers[name] = Trimmed(line.substr(colon + 1));
}

}  // namespace engine
