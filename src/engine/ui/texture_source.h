#pragma once

#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Texture;

/// Gives the renderer's copy of a picture. The UI draw pass asks it for every sprite it draws;
/// whoever owns the window may hand in the sprite renderer's own source so pictures load once.
class TextureSource {
public:
    virtual ~TextureSource() = default;
    /// The texture, or nullptr when the picture cannot be loaded.
    virtual SDL_Texture* Get(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture) = 0;
};

/// Loads each picture from its file (PNG or SVG through SDL2_image) once per renderer. A file
/// that does not load is logged once and then skipped.
class FileTextureSource final : public TextureSource {
public:
    FileTextureSource() = default;
    ~FileTextureSource() override;
    FileTextureSource(const FileTextureSource&) = delete;
    FileTextureSource& operator=(const FileTextureSource&) = delete;

    SDL_Texture* Get(SDL_Renderer* renderer, const std::shared_ptr<Texture>& picture) override;

private:
    void Clear();

    SDL_Renderer* m_Renderer = nullptr;
    std::map<std::string, SDL_Texture*> m_Textures; // by file path (key without one); nullptr: failed
};

} // namespace Engine
