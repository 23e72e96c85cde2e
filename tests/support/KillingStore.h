// A store between the game and the device's that ends the process at once just after the
// `killAt`-th write (a replacement or a record kept aside) from the moment it is armed, as a
// power cut or a kill at that moment would.
#pragma once

#include <unistd.h>

#include <string>

#include "engine/runtime/LocalStore.h"

class KillingStore : public engine::LocalStore {
public:
    explicit KillingStore(engine::LocalStore& device) : _device(device) {}

    // 0 arms no kill, only the count of writes.
    void arm(int killAt) {
        _killAt = killAt;
        _writes = 0;
    }
    // The writes since the store was last armed.
    int writes() const { return _writes; }

    Bytes read(const std::string& name, const std::string& path) override {
        return _device.read(name, path);
    }
    bool replace(const std::string& name, const std::string& path, const std::string& bytes,
                 WriteFailure& failure) override {
        bool written = _device.replace(name, path, bytes, failure);
        countWrite();
        return written;
    }
    bool keepAside(const std::string& name, const std::string& path, std::string& where) override {
        bool kept = _device.keepAside(name, path, where);
        countWrite();
        return kept;
    }

private:
    void countWrite() {
        ++_writes;
        if (_killAt > 0 && --_killAt == 0) _exit(0);
    }

    engine::LocalStore& _device;
    int _killAt = 0;
    int _writes = 0;
};
