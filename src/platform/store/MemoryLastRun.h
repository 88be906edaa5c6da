#pragma once

#include "platform/store/LastRunStore.h"

// The last run of a store that saves nothing: kept for the session only, so every launch starts
// without one.
class MemoryLastRun : public LastRunStore {
public:
    bool Read(std::optional<std::string>& text, std::string& failure) const override;
    void Save(std::string text) override { text_ = std::move(text); }
    std::string SetAside() override;
    std::string Where() const override { return "memory"; }

private:
    std::optional<std::string> text_;
};
