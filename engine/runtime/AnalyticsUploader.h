// Sends queued analytics entries to the remote service.
#pragma once

#include <cstddef>
#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class AnalyticsUploader {
public:
    virtual ~AnalyticsUploader() = default;
    // The deployment's settings, given when the service starts; secrets, never to be logged.
    virtual void configure(const std::string& gameId, const std::string& key,
                           const std::string& version) = 0;
    // Tries to send `entries` (oldest first, each one JSON object); returns how many from the
    // front were accepted by the service and may be dropped from the queue. Called on the main
    // thread whenever entries were added since the last call; it must not block.
    virtual std::size_t upload(const std::deque<nlohmann::json>& entries) = 0;
};

// The uploader of builds without a remote service: accepts nothing, so the queue keeps it all.
class NullAnalyticsUploader final : public AnalyticsUploader {
public:
    void configure(const std::string&, const std::string&, const std::string&) override {}
    std::size_t upload(const std::deque<nlohmann::json>&) override { return 0; }
};

}  // namespace engine
