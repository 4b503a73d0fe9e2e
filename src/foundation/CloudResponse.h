#pragma once

#include "platform/core/Json.h"

namespace marma {

/// After `Uncompleted` nothing has changed, and the caller may send the same call again.
MARMA_ENUM(eResponseStatus, Success, Fail, Uncompleted);
MARMA_ENUM(eStatusCode, Conflict, TooManyRequests, NotEnoughResources, Ok, EconomyConfigError, Error, None);

/// What every envelope says about the outcome of its call.
struct ICloudResponse {
  eResponseStatus status = eResponseStatus::Success;
  std::string message;
  eStatusCode statusCode = eStatusCode::Conflict;

  bool IsSuccess() const { return status == eResponseStatus::Success; }

  void Fields(JsonFields& field) {
    field("Status", status);
    field("Message", message);
    field("StatusCode", statusCode);
  }
};

/// The envelope in which many server functions reply.
template <class T = void>
struct CloudResponse : ICloudResponse {
  std::optional<T> data;

  static CloudResponse Success(std::optional<T> result, std::string text = {}) {
    return {{eResponseStatus::Success, std::move(text), eStatusCode::Ok}, std::move(result)};
  }

  /// A failure that never reached the server has no code.
  static CloudResponse Fail(std::string text, eStatusCode code = eStatusCode::None) {
    return {{eResponseStatus::Fail, std::move(text), code}, std::nullopt};
  }

  void Fields(JsonFields& field) {
    ICloudResponse::Fields(field);
    field("Data", data);
  }
};

template <>
struct CloudResponse<void> : ICloudResponse {};

/// Two values as an envelope's data.
template <class First, class Second>
struct CloudPair {
  First item1{};
  Second item2{};

  void Fields(JsonFields& field) {
    field("Item1", item1);
    field("Item2", item2);
  }
};

/// The reply of "AddCurrency".
struct Response {
  static constexpr int kGranted = 200;

  int statusCode = 0;

  void Fields(JsonFields& field) { field("statusCode", statusCode); }
};

}  // namespace marma
