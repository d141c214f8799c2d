"""The electromagnetic spectrum's ten regions, values and their answers,
conversions on numpy arrays, the chart and the region reports."""

import os
from typing import Any, Sequence, Union, overload

import numpy as np
import numpy.typing as npt

__version__: str

_Path = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]
_Real = Union[float, int, np.integer[Any], np.floating[Any], np.bool_]
_Reals = Union[npt.ArrayLike, Sequence[Any]]

class ValueParseError(ValueError):
    """A value that cannot be read or whose conversions overflow; the message is the command line's."""

class Region:
    """One region of the catalogue, immutable. Frequencies in Hz, wavelengths in m, energies in eV."""
    @property
    def number(self) -> int: ...
    @property
    def name(self) -> str: ...
    @property
    def description(self) -> str: ...
    @property
    def freq_min(self) -> float: ...
    @property
    def freq_max(self) -> float: ...
    @property
    def wavelength_min(self) -> float: ...
    @property
    def wavelength_max(self) -> float: ...
    @property
    def energy_min(self) -> float: ...
    @property
    def energy_max(self) -> float: ...
    @property
    def natural_sources(self) -> str: ...
    @property
    def physical_properties(self) -> str: ...
    @property
    def applications(self) -> str: ...
    @property
    def penetration(self) -> str: ...
    @property
    def ionizing(self) -> bool: ...
    def to_dict(self) -> dict[str, Any]:
        """The region as --details N --json gives it."""
    def page(self) -> str:
        """The region's page, as the detail screen prints it."""
    def report(self) -> str:
        """The region's detailed report, as a report file holds it."""
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

class Value:
    """The answer to one value, immutable. Made by tarnwick.value()."""
    @property
    def query(self) -> str: ...
    @property
    def quantity(self) -> str:
        """'frequency', 'wavelength', 'energy' or 'wavenumber'"""
    @property
    def constants(self) -> str:
        """'reference' or 'exact'"""
    @property
    def wavelength_m(self) -> float: ...
    @property
    def frequency_hz(self) -> float: ...
    @property
    def energy_ev(self) -> float: ...
    @property
    def energy_j(self) -> float: ...
    @property
    def wavenumber_per_cm(self) -> float: ...
    @property
    def regions(self) -> tuple[Region, ...]: ...
    def to_dict(self) -> dict[str, Any]:
        """The answer as --value ... --json gives it."""
    def in_unit(self, unit: str) -> float:
        """The answer's figure in any unit, as --to gives it."""

@overload
def value(text: str, *, exact: bool = False) -> Value:
    """The answer to a value typed with its unit ("500 nm"). Raises ValueParseError."""
@overload
def value(number: float, unit: str, *, exact: bool = False) -> Value: ...
def regions() -> tuple[Region, ...]:
    """The ten regions, in catalogue order."""
def region(key: Union[int, str]) -> Region:
    """Region by number 1..10 or by name ("uv"). Raises LookupError."""
@overload
def convert(x: _Real, from_unit: str, to_unit: str, *, exact: bool = False) -> float: ...
@overload
def convert(x: _Reals, from_unit: str, to_unit: str, *, exact: bool = False) -> npt.NDArray[np.float64]:
    """x in from_unit as a number of to_unit; NaN where a value does not convert."""
def holds(x: _Reals, unit: str, *, exact: bool = False) -> npt.NDArray[np.bool_]:
    """Which regions hold each value of x: shape x.shape + (10,), catalogue order."""

class Chart:
    """The chart of the catalogue, immutable, with an optional value marked."""
    def __init__(self, mark: str | None = None) -> None: ...
    @property
    def mark(self) -> str | None: ...
    @property
    def svg(self) -> str: ...
    def text(self, columns: int = 80, color: bool = False) -> str: ...
    def _repr_svg_(self) -> str: ...

def write_report(region_name: str, path: _Path) -> None:
    """Writes the report on the region to path. Raises LookupError or OSError."""
