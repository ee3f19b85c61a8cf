#pragma once
#include <memory>

#include "core/Application.h"

namespace demo {

// The demo's start hook: the application factory its runs are handed.
std::unique_ptr<engine::Application> createApplication();

}  // namespace demo
