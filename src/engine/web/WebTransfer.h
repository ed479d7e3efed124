#pragma once

#include "engine/web/WebMessage.h"

#include <cstdint>

struct curl_slist;

namespace engine {

/// One question on its way through libcurl, and the answer that it collects.
class WebTransfer {
public:
    WebTransfer(uint64_t id, WebQuestion question, bool queued);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    uint64_t Id() const { return id; }
    bool IsQueued() const { return queued; }
    void* Handle() const { return handle; }

    /// The answer, once libcurl has ended the transfer with `curlCode`.
    WebAnswer Finish(int curlCode);

private:
    void SetMethod();
    void SetHeaders();
    static size_t OnHeaderLine(char* data, size_t, size_t size, void* transfer);
    static size_t OnBody(char* data, size_t, size_t size, void* transfer);

    uint64_t id;
    WebQuestion question;
    bool queued;
    WebAnswer answer;
    void* handle;
    curl_slist* headerLines = nullptr;
};

} // namespace engine
