"""End-to-end tests of the configuration dialog, opened from the tray menu."""

from e2ecase import QuendrixTestCase, setUpModule, tearDownModule  # noqa: F401


class ConfigurationDialog(QuendrixTestCase):
    pass


class DialogScreenshots(QuendrixTestCase):
    pass
