#pragma once

#include <windows.h>

#include <memory>

namespace plorvex {

// A NUL-terminated text converted between UTF-16 and a code page. One of up to InlineSize units, its terminator
// included, needs no heap. Ill-formed input is replaced as the system does it; only a lack of memory throws.
template <class From, class To, int InlineSize = 128>
class ConvertedText {
 public:
  explicit ConvertedText(const From* text, UINT codePage = CP_UTF8) { Convert(text, codePage); }
  ConvertedText(const ConvertedText&) = delete;
  ConvertedText& operator=(const ConvertedText&) = delete;

  // Null only for a null input.
  const To* Get() const { return text_; }

 private:
  static int Transcode(UINT codePage, const char* from, wchar_t* to, int room) {
    return MultiByteToWideChar(codePage, 0, from, -1, to, room);
  }
  static int Transcode(UINT codePage, const wchar_t* from, char* to, int room) {
    return WideCharToMultiByte(codePage, 0, from, -1, to, room, nullptr, nullptr);
  }

  void Convert(const From* text, UINT codePage) {
    if (!text) return;
    const int length = Transcode(codePage, text, nullptr, 0);
    if (length > InlineSize) heap_ = std::make_unique_for_overwrite<To[]>(length);
    text_ = heap_ ? heap_.get() : inline_;
    if (length == 0 || Transcode(codePage, text, text_, length) == 0) text_[0] = 0;
  }

  To* text_ = nullptr;
  std::unique_ptr<To[]> heap_;
  To inline_[InlineSize];
};

// For a code page that the caller names.
using CA2W = ConvertedText<char, wchar_t>;
using CW2A = ConvertedText<wchar_t, char>;

// For UTF-8.
template <int InlineSize>
using ZUTF8ToUTF16Ex = ConvertedText<char, wchar_t, InlineSize>;
using ZUTF8ToUTF16Buf = ZUTF8ToUTF16Ex<128>;
using ZUTF16ToUTF8Buf = ConvertedText<wchar_t, char, 128>;

}  // namespace plorvex
