#include "platform/access_token.h"

#include <sddl.h>

namespace plorvex {

std::wstring CSid::Sid() const {
  UniqueResource<wchar_t*, LocalFree> text;
  return ConvertSidToStringSidW(const_cast<BYTE*>(sid_), text.Put()) ? text.Get() : L"";
}

bool CAccessToken::GetUser(CSid* user) const {
  struct {
    TOKEN_USER header;
    BYTE sid[SECURITY_MAX_SID_SIZE];
  } information;
  DWORD size = 0;
  return token_ && GetTokenInformation(token_.Get(), TokenUser, &information, sizeof information, &size) &&
         CopySid(sizeof user->sid_, user->sid_, information.header.User.Sid);
}

}  // namespace plorvex
