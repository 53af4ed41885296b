# The constants of the formats that the DLL reads. Each must equal that of whatever writes the data.
set(PLORVEX_RULE_FILE_KEY 0x5A CACHE STRING "Key byte of the rule file")
set(PLORVEX_SETTINGS_FILE_KEY 0xA7 CACHE STRING "Key byte of the small scrambled settings files")
set(PLORVEX_KEYSTREAM_MULTIPLIER 0xD1342543DE82EF95 CACHE STRING "Keystream multiplier of the product-information file")
set(PLORVEX_SERVICE_KEY_MASK 0x3C CACHE STRING "Mask byte of the service names in the service directory")
set(PLORVEX_PIPE_ID_MASK 0xC5 CACHE STRING "Mask byte of the pipe ids in the service directory")

configure_file("${CMAKE_CURRENT_LIST_DIR}/format_settings.h.in" "${PROJECT_BINARY_DIR}/generated/format_settings.h")
