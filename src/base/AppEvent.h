#pragma once

namespace tarvex {

/// The ways in which a request can fail. The application routes each to the current screen or to the top bar.
enum class AppEvent {
    /// The transfer failed or timed out, or its answer is of no use.
    JSON_LOAD_ERROR,
    /// The reply is not JSON.
    JSON_PARSE_ERROR,
    /// The offline copy is missing or rejected a statement.
    OFFLINE_DATABASE_ERROR,
};

} // namespace tarvex
