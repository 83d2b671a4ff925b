/*
 * Gives each stored setting a single spelling, so the code that saves a value and the code that
 * reads it back agree. The string, spelling included, is what identifies a value already saved: a
 * constant can be renamed freely, but changing its text makes earlier saves unreachable.
 */
#pragma once
// Keys of the game's own stored settings.
namespace StoredSettingsKeysZ {

inline constexpr const char* COIN = "coin";
inline constexpr const char* CHECK_POINT_COUNT = "check_point_count";
inline constexpr const char* FOV_SETING = "fov_seting";
inline constexpr const char* SENSITIVE_SETING = "sensitive_seting";
inline constexpr const char* IS_TPS = "is_tps";
inline constexpr const char* IS_SELECTED_VIEW = "is_selected_view";
inline constexpr const char* IS_GAME_STARTED = "is_game_started";
inline constexpr const char* PLAY_TIME = "play_time";
inline constexpr const char* SELECTED_WORLD_ID = "selected_world_id";
inline constexpr const char* CLEAR_STAGE_OPEN_COUNT = "clear_stage_open_count";
// Reserved: nothing reads or writes these.
inline constexpr const char* STAGE_INDEX = "stage_index";
inline constexpr const char* STANDING_LAND_ID = "standing_land_id";
inline constexpr const char* USE_ROTATE_CAMERA = "use_rotate_camera";

}  // namespace StoredSettingsKeysZ
