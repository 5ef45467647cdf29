#include "FluidLog.h"

#include "FluidSynthApi.h"

#include <mutex>
#include <utility>

namespace {

// Kept for the whole run: a synthesizer's audio thread may log until the very end.
struct ErrorRecord
{
    std::mutex mutex;
    std::string errors;
};

ErrorRecord &record()
{
    static auto *const kept = new ErrorRecord;
    return *kept;
}

// Enough to name a cause; a flood of repeats is cut short.
constexpr std::size_t errorTextLimit = 1000;

void keepError(int, const char *message, void *)
{
    ErrorRecord &errors = record();
    const std::lock_guard lock(errors.mutex);
    if (errors.errors.size() >= errorTextLimit)
        return;
    if (!errors.errors.empty())
        errors.errors += "; ";
    errors.errors += message;
}

void dropMessage(int, const char *, void *)
{ }

} // namespace

void captureFluidLog(const FluidSynthApi &api)
{
    // Once, by a static's guarded start rather than std::call_once, whose thread-local state
    // would make the program link the dynamic loader by name.
    [[maybe_unused]] static const bool installed = [&api] {
        api.fluid_set_log_function(FLUID_PANIC, keepError, nullptr);
        api.fluid_set_log_function(FLUID_ERR, keepError, nullptr);
        api.fluid_set_log_function(FLUID_WARN, dropMessage, nullptr);
        api.fluid_set_log_function(FLUID_INFO, dropMessage, nullptr);
        api.fluid_set_log_function(FLUID_DBG, dropMessage, nullptr);
        return true;
    }();
}

std::string takeFluidErrors()
{
    ErrorRecord &errors = record();
    const std::lock_guard lock(errors.mutex);
    return std::exchange(errors.errors, std::string());
}
