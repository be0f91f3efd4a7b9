#pragma once

namespace kdo {

// The maker's web pages that the about box and the main window's "website" element open.
inline constexpr const char* kMakerHomePage = "https://kivdezud.example.org";
inline constexpr const char* kMakerContactPage = "https://kivdezud.example.org/contact.php";

} // namespace kdo
