# SPDX-License-Identifier: MIT
"""Builds the Python package `velorin`: the module's native half is built by CMake with the whole
C interface linked in (VELORIN_PYTHON_STATIC), so the installed package needs no libvelorin
beside it. Nothing is fetched: CMake, Ninja, a C++ compiler and the project's Debian packages
(scripts/install-deps) do the work.

    pip install --no-build-isolation .
"""

import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = pathlib.Path(__file__).parent.resolve()
VERSION = re.search(r"project\(velorin VERSION ([0-9.]+)",
                    (SOURCE / "CMakeLists.txt").read_text()).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run([
            "cmake", "-S", str(SOURCE), "-B", str(build), "-G", "Ninja",
            "-DCMAKE_BUILD_TYPE=Release", "-DVELORIN_BUILD_TESTS=OFF", "-DVELORIN_BUILD_BENCH=OFF",
            "-DVELORIN_BUILD_GUI=OFF", "-DVELORIN_BUILD_CLI=OFF", "-DVELORIN_INSTALL_DATA=OFF",
            "-DVELORIN_INSTALL_LIBRARY=OFF", "-DVELORIN_PYTHON_STATIC=ON",
            f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "velorin_python"], check=True)
        built = next((build / "library" / "python" / "velorin").glob("_native*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    name="velorin",
    version=VERSION,
    description="Right-to-left subtitles (Persian, Arabic) for every screen: convert, turn back, detect",
    license="MIT",
    python_requires=">=3.9",
    packages=["velorin"],
    package_dir={"": "library/python"},
    package_data={"velorin": ["py.typed"]},
    ext_modules=[Extension("velorin._native", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
