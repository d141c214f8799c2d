# SPDX-License-Identifier: MIT
"""The wheel's extension, built by the project's own CMake build for the
interpreter that runs this (sys.executable): the module and the library it
links statically, nothing else (no tests, host install or packages)."""

import os
import pathlib
import subprocess
import sys
import sysconfig

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = pathlib.Path(__file__).resolve().parent


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, extension):
        target = pathlib.Path(self.get_ext_fullpath(extension.name)).resolve()
        # TARNWICK_WHEEL_BUILD_DIR: where CMake builds, if not under setuptools'
        # own build directory.
        build = pathlib.Path(os.environ.get("TARNWICK_WHEEL_BUILD_DIR") or
                             pathlib.Path(self.build_temp).resolve() / "cmake")
        build.mkdir(parents=True, exist_ok=True)
        configure = [
            "cmake", "-S", str(SOURCE), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython3_EXECUTABLE={sys.executable}",
            "-DTARNWICK_BUILD_PYTHON=ON", "-DTARNWICK_REQUIRE_PYTHON=ON",
            "-DTARNWICK_BUILD_TESTS=OFF", "-DTARNWICK_INSTALL=OFF",
        ]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4")
        subprocess.run(["cmake", "--build", str(build), "--target", "tarnwick_python", "-j", jobs], check=True)
        built = build / "python" / "tarnwick" / ("__init__" + sysconfig.get_config_var("EXT_SUFFIX"))
        target.parent.mkdir(parents=True, exist_ok=True)
        self.copy_file(str(built), str(target))


setup(ext_modules=[CMakeExtension("tarnwick.__init__")], cmdclass={"build_ext": CMakeBuild})
