#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ArrivingFiles.h"

namespace test_support {

// Files a test says are on their way, with the picture sizes it gives, installed for the
// test's life; `arrive` lets one come, `hurried` lists what the engine asked for first.
class FakeArrivingFiles : public engine::ArrivingFiles {
public:
    FakeArrivingFiles() { engine::ArrivingFiles::set(this); }
    ~FakeArrivingFiles() override { engine::ArrivingFiles::set(nullptr); }
    FakeArrivingFiles(const FakeArrivingFiles&) = delete;
    FakeArrivingFiles& operator=(const FakeArrivingFiles&) = delete;

    void expect(const std::string& fullPath, int width = 0, int height = 0) { coming_[fullPath] = {width, height}; }
    void arrive(const std::string& fullPath) { coming_.erase(fullPath); }

    bool coming(const std::string& fullPath) const override { return coming_.count(fullPath) != 0; }
    bool pictureSize(const std::string& fullPath, int& width, int& height) const override {
        auto found = coming_.find(fullPath);
        if (found == coming_.end() || found->second.first == 0) return false;
        width = found->second.first;
        height = found->second.second;
        return true;
    }
    void hurry(const std::string& fullPath) override { hurried.push_back(fullPath); }

    std::vector<std::string> hurried;

private:
    std::map<std::string, std::pair<int, int>> coming_;
};

}  // namespace test_support
