// Notes to the host's Messages panel while a footprint is drawn, and the pictures of the wizard
// pages. Pictures are Qt resources of the plug-in, found by their resource name (the alias in
// core/resources/pictures.qrc, e.g. "SOIC_PACKAGETOP_PNG"); their format is read from their content.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class QImage;

namespace tessaly {

// Kinds of AddHostMessage.
inline constexpr int32_t cHostMessageWarning = 0;
inline constexpr int32_t cHostMessageError = 1;

// Adds a line to the host's Messages panel, class "[Warning]" (Kind 0) or "[Error]" (Kind 1),
// source "Tessaly", and brings the panel up. Dropped without a workspace or messages manager,
// and for any other Kind. A failing host call raises the host's error.
void AddHostMessage(int32_t Kind, const std::string& Text);

// A picture resource that the plug-in lacks.
class EResourceNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Image := the picture resource of that name; cleared when there is none or it cannot be read.
// Raises nothing.
void LoadBitmapToImage(QImage& Image, const std::string& ResourceName);

// A family's package picture, owned by the caller; null when there is none (GetState_PackageBitmap).
std::unique_ptr<QImage> LoadPackageBitmap(const std::string& ResourceName);

// Clears Image, then loads the PNG resource of that name into it. A missing or unreadable resource
// raises EResourceNotFound ("Resource <name> not found"), Image staying cleared.
void LoadPngToImage(QImage& Image, const std::string& ResourceName);

}  // namespace tessaly
