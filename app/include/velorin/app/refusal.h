// Files a conversion leaves alone on purpose. Converting one file, they are failures like any
// other (the message says why and what to do); a batch reports them and goes on with the next
// file.
#pragma once

#include <stdexcept>
#include <string>

namespace velorin {

// The file was left alone: a source or target that is not a regular file, a symbolic link the
// batch does not follow, a default target that is another existing file. what() names the
// file and says why.
class FileSkipped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The source already is converted text; converting it again would garble it. Nothing was
// written. `path` is the source as given.
class AlreadyConverted : public FileSkipped {
 public:
  explicit AlreadyConverted(const std::string& path)
      : FileSkipped("\"" + path + "\" is already converted; converting it again would garble it"),
        path_(path) {}
  const std::string& path() const noexcept { return path_; }

 private:
  std::string path_;
};

}  // namespace velorin
