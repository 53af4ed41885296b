// The exchangers by name, for code that states a type. Generic code calls ZdomWrite and ZdomRead.
#pragma once

#include "framework/binding/containers.h"
#include "framework/binding/scalars.h"

namespace plorvex {

template <class T>
using ZdomWriter = int(ZdomContext*, const T*);

template <class T>
using ZdomReader = int(ZdomContext*, T*);

template <class T>
int ZdomExchange(ZdomContext* ctx, T* value, bool write) {
  return write ? ZdomWrite(ctx, value) : ZdomRead(ctx, value);
}

// Leaves.
inline constexpr ZdomWriter<std::wstring>& ZdomWriteWString = ZdomWrite;
inline constexpr ZdomReader<std::wstring>& ZdomReadWString = ZdomRead;
inline constexpr ZdomWriter<std::string>& ZdomWriteString = ZdomWrite;
inline constexpr ZdomReader<std::string>& ZdomReadString = ZdomRead;
inline constexpr ZdomWriter<int>& ZdomWriteInt = ZdomWrite;
inline constexpr ZdomReader<int>& ZdomReadInt = ZdomRead;
inline constexpr ZdomWriter<DWORD>& ZdomWriteULong = ZdomWrite;
inline constexpr ZdomReader<DWORD>& ZdomReadULong = ZdomRead;
inline constexpr ZdomReader<UINT>& ZdomReadUInt = ZdomRead;
inline constexpr ZdomWriter<__int64>& ZdomWriteInt64 = ZdomWrite;
inline constexpr ZdomReader<__int64>& ZdomReadInt64 = ZdomRead;
inline constexpr ZdomWriter<bool>& ZdomWriteBool = ZdomWrite;
inline constexpr ZdomReader<bool>& ZdomReadBool = ZdomRead;

// Converters.
inline constexpr auto& ZdomConvertWStringToValue = ZdomConvertToValue<std::wstring>;
inline constexpr auto& ZdomConvertValueToWString = ZdomConvertValueTo<std::wstring>;
inline constexpr auto& ZdomConvertStringToValue = ZdomConvertToValue<std::string>;
inline constexpr auto& ZdomConvertValueToString = ZdomConvertValueTo<std::string>;
inline constexpr auto& ZdomConvertIntToValue = ZdomConvertToValue<int>;
inline constexpr auto& ZdomConvertValueToInt = ZdomConvertValueTo<int>;
inline constexpr auto& ZdomConvertULongToValue = ZdomConvertToValue<DWORD>;
inline constexpr auto& ZdomConvertValueToULong = ZdomConvertValueTo<DWORD>;
inline constexpr auto& ZdomConvertValueToUInt = ZdomConvertValueTo<UINT>;
inline constexpr auto& ZdomConvertInt64ToValue = ZdomConvertToValue<__int64>;
inline constexpr auto& ZdomConvertValueToInt64 = ZdomConvertValueTo<__int64>;
inline constexpr auto& ZdomConvertBoolToValue = ZdomConvertToValue<bool>;
inline constexpr auto& ZdomConvertValueToBool = ZdomConvertValueTo<bool>;

// Codecs of numbers.
inline constexpr auto& ZdomIntToValue = ZdomNumberToValue<int>;
inline constexpr auto& ZdomValueToInt = ZdomValueToNumber<int>;
inline constexpr auto& ZdomULongToValue = ZdomNumberToValue<DWORD>;
inline constexpr auto& ZdomValueToULong = ZdomValueToNumber<DWORD>;
inline constexpr auto& ZdomValueToUInt = ZdomValueToNumber<UINT>;
inline constexpr auto& ZdomInt64ToValue = ZdomNumberToValue<__int64>;
inline constexpr auto& ZdomValueToInt64 = ZdomValueToNumber<__int64>;
inline constexpr auto& ZdomBoolToValue = ZdomNumberToValue<bool>;
inline constexpr auto& ZdomValueToBool = ZdomValueToNumber<bool>;

// Maps.
inline constexpr ZdomWriter<std::map<std::wstring, std::wstring>>& ZdomWriteWStringMap = ZdomWrite;
inline constexpr ZdomWriter<std::map<std::wstring, int>>& ZdomWriteWStringIntMap = ZdomWrite;
inline constexpr ZdomWriter<std::map<std::wstring, DWORD>>& ZdomWriteWStringULongMap = ZdomWrite;
inline constexpr auto& ZdomWriteStringMapEntry = ZdomWriteMapEntry<std::string, std::string>;
inline constexpr auto& ZdomWriteWStringMapEntry = ZdomWriteMapEntry<std::wstring, std::wstring>;
inline constexpr auto& ZdomWriteWStringIntMapEntry = ZdomWriteMapEntry<std::wstring, int>;
inline constexpr auto& ZdomWriteWStringULongMapEntry = ZdomWriteMapEntry<std::wstring, DWORD>;
inline constexpr auto& ZdomReadStringMapEntry = ZdomReadMapEntry<std::string, std::string>;

// Vectors.
inline constexpr ZdomWriter<std::vector<std::wstring>>& ZdomWriteWStringArray = ZdomWrite;
inline constexpr ZdomWriter<std::vector<char>>& ZdomWriteCharArray = ZdomWrite;
inline constexpr ZdomReader<std::vector<BYTE>>& ZdomReadByteArray = ZdomRead;
inline constexpr ZdomReader<std::vector<std::vector<BYTE>>>& ZdomReadByteArrayArray = ZdomRead;

// Either direction.
inline constexpr auto& ZdomExchangeWString = ZdomExchange<std::wstring>;
inline constexpr auto& ZdomExchangeStringMap = ZdomExchange<std::map<std::string, std::string>>;

}  // namespace plorvex
