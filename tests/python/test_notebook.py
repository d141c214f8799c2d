# SPDX-License-Identifier: MIT
"""A notebook that shows a chart, executed and exported to HTML by nbconvert
as Jupyter users do: the export succeeds and the page holds the chart."""

import os
import re
import subprocess
import sys

import tarnwick
from conftest import needs


def test_a_notebook_with_a_chart_exports_to_html(tmp_path):
    nbformat = needs("nbformat")
    needs("nbconvert")
    needs("ipykernel")
    notebook = nbformat.v4.new_notebook()
    notebook.cells = [
        nbformat.v4.new_code_cell("import tarnwick"),
        nbformat.v4.new_code_cell('tarnwick.Chart(mark="500 nm")'),
    ]
    notebook.metadata["kernelspec"] = {"name": "python3", "display_name": "Python 3", "language": "python"}
    path = tmp_path / "chart.ipynb"
    nbformat.write(notebook, path)
    # The kernel runs elsewhere: the module's directory by its absolute name.
    module_path = os.path.dirname(os.path.dirname(os.path.abspath(tarnwick.__file__)))
    search_path = os.pathsep.join(filter(None, [module_path, os.environ.get("PYTHONPATH")]))
    environment = dict(os.environ, PYTHONPATH=search_path, JUPYTER_RUNTIME_DIR=str(tmp_path / "runtime"),
                       JUPYTER_DATA_DIR=str(tmp_path / "data"), JUPYTER_CONFIG_DIR=str(tmp_path / "config"))
    completed = subprocess.run(
        [sys.executable, "-m", "nbconvert", "--execute", "--to", "html", "--output-dir", str(tmp_path), str(path)],
        capture_output=True, text=True, env=environment, timeout=300, check=False)
    assert completed.returncode == 0, completed.stderr
    html = (tmp_path / "chart.html").read_text(encoding="utf-8")
    assert "<?xml" not in html
    charts = re.findall(r"<svg\b.*?</svg>", html, flags=re.DOTALL)
    chart = next(svg for svg in charts if "Visible Light" in svg)
    # Each region's band is drawn and named, and the mark is there.
    for region in tarnwick.regions():
        assert region.name in chart or region.name.split(" (")[0] in chart, region.name
    assert tarnwick.Chart(mark="500 nm")._repr_svg_().split("\n", 1)[0] in chart
