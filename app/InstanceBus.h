#pragma once

// Where the one running application serves on the user's session bus.

namespace kelvo::InstanceBus {

inline constexpr const char* service = "org.kelvo.Convert";
inline constexpr const char* path = "/";
inline constexpr const char* interface = "org.kelvo.Convert";

}  // namespace kelvo::InstanceBus
