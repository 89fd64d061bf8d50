#pragma once

namespace zv::engine {

class Group;
class Rectangle;
class Image;
class Text;
class TextInput;

// What a platform implements to draw the display tree.
class DisplayVisitor {
  public:
    virtual ~DisplayVisitor() = default;
    virtual void visit(const Group& group) = 0;
    virtual void visit(const Rectangle& rect) = 0;
    virtual void visit(const Image& image) = 0;
    virtual void visit(const Text& text) = 0;
    virtual void visit(const TextInput& input) = 0;
};

}  // namespace zv::engine
